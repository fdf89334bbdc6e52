#include <gtest/gtest.h>
#include "tests/garage/MeasureDrive.h"
TEST(Figures, Print) {
    for (const char* v : {"Santro", "Sedan", "SUV", "Motorbike"}) {
        garage_test::Measured m = garage_test::MeasureOnTheStraight(v);
        printf("%s: 0-100 %.2f s, top %.1f km/h, gears %d auto %d\n", v, m.zeroTo100, m.topKmh, m.gears, m.automatic);
    }
}
