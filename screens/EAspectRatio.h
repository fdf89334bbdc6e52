#pragma once
// The screen shapes the UI is laid out for, from the widest down.

enum class EAspectRatio : int {
    SixteenNine = 0,  // 16:9 and wider (aspect at least 1.7)
    ThreeTwo = 1,     // 3:2 (aspect at least 1.5)
    FourThree = 2,    // 4:3 and squarer, tablets
};
