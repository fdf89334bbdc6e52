#pragma once
// The garage's colour service as the vehicle body needs it: the current colour and a notice of
// every change. The garage's VehicleColorUpdater implements it; the body paint finds it in the
// loaded scenes.
#include "dashboard/VehicleColorData.h"
#include "engine/core/Event.h"

class IVehicleColorSource {
public:
    virtual ~IVehicleColorSource() = default;
    virtual const VehicleColorData& GetColorData() const = 0;
    virtual engine::Event<const VehicleColorData&>& OnColorDataChanged() = 0;
};
