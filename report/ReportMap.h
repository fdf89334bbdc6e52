#pragma once
// The map of a DriveReport, top down: the route, the rule zones coloured by rule (with a legend),
// the car's path, and a marker with the rule's text where a rule was broken (or the bays parked
// and the time per stretch on a pass). One drawing (MapDrawing), two outputs: SVG text and a
// raster image drawn by a small software rasteriser (the game shows the raster as a texture).

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Image.h"
#include "report/DriveReport.h"

namespace report {

// One shape of the map, in canvas pixels (y down).
struct MapShape {
    enum class Kind { Polygon, Polyline, Circle, Rect, Text };
    Kind kind = Kind::Polyline;
    std::string cls;                 ///< what it shows: "route", "zone", "path", "fail", "bay", "legend", ...
    std::vector<glm::vec2> points;   ///< Polygon, Polyline; Circle/Rect/Text: points[0] is the place
    glm::vec2 size{0.0f};            ///< Rect: width, height; Circle: size.x is the radius
    glm::u8vec4 colour{0, 0, 0, 255};
    float width = 1.0f;              ///< line width, px
    bool filled = false;
    std::string text;                ///< Text: the text; Polygon (zone) and legend: the rule
};

struct MapDrawing {
    int width = 0, height = 0;
    std::vector<MapShape> shapes;    ///< in drawing order
};

// The canvas of a map: the course fits in the upper part, the legend and the verdict below it.
inline constexpr int kMapWidth = 800;   ///< px
inline constexpr int kMapHeight = 640;  ///< px

// The colour of the n-th distinct rule of a map (a fixed palette, repeated).
glm::u8vec4 RuleColour(std::size_t n);
MapDrawing DrawReport(const DriveReport& report, int width = kMapWidth, int height = kMapHeight);
std::string ToSvg(const MapDrawing& drawing);
engine::Image ToImage(const MapDrawing& drawing);
// Writes the map as SVG text (a path ending in ".svg") or a PNG (".png"); false with `error`.
bool WriteReportMap(const DriveReport& report, const std::string& path, std::string& error);

}  // namespace report
