#pragma once
// SignCardShapes: the card backgrounds of the road-sign study drawn by code: "signs/card-triangle",
// a white triangle with rounded corners (the warning signs' card; tinted by its Image's colour).

namespace Signs {

class SignCardShapes {
public:
    static constexpr const char* kTriangle = "signs/card-triangle";
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 288;
    // Registers the shapes (drawn once per process).
    static void Register();
};

}  // namespace Signs
