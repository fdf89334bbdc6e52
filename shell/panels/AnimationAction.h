#pragma once
// How a pop-up panel animates in or out.

enum class AnimationAction : int {
    popUp = 0,         // grows from nothing in the middle; closing grows on to twice its size
    popIn = 1,         // grows from nothing; closing shrinks back to nothing
    slideToRight = 2,  // comes in from the left, leaves to the right
    slideToLeft = 3,   // comes in from the right, leaves to the left
    slideUp = 4,       // comes in from below, leaves upwards
    slideDown = 5,     // comes in from above, leaves downwards
    fadeInOut = 6,     // fades in the middle of the screen
    noAction = 7,      // appears and disappears at once
};
