#pragma once
// HintChainValidation: the content checks of the tutorial levels' hint chains, run by `zentaro
// validate`. A tutorial level ends only through its last hint, so the layout of every tutorial
// level of every state must hold:
//   - a starter whose first hint is set;
//   - hints that each name a condition, and a chain from the first hint (children, then the
//     next chain) that reaches a hint with isLastTutorial without a loop;
//   - no speed condition with NotEqualsTo (it cannot judge and stops its hint for good).
// The scene's hint screen must exist once there is a tutorial level.

#include <string>
#include <vector>

class HintChainValidation {
public:
    static void Check(const std::string& contentRoot, std::vector<std::string>& problems);
};
