#pragma once
// Implemented by every level component that has state to undo when the player continues from a
// checkpoint. Implementers subscribe ResetOperator to GameEvent's onResetLevelEvent on their
// first frame and unsubscribe on destruction; the event runs them in subscription order.

namespace InterfaceHolder {

class ICheckPointReset {
public:
    virtual ~ICheckPointReset() = default;
    virtual void ResetOperator() = 0;
};

}  // namespace InterfaceHolder
