/*
 * Validates a city plan and exposes its authored fields to the engine's reflection. Problems()
 * gathers messages instead of stopping at the first fault, in two stages: single numbers first,
 * then the block lists and driveways, whose limits are worked out from those numbers.
 * RoadNetwork::Awake calls it before constructing a CityLayout and builds nothing if a message
 * comes back.
 */
#include "city/CityPlan.h"

#include <fmt/format.h>

#include "engine/core/Reflection.h"

namespace city {

namespace {

// A block list entry must be [column, row] naming a block of the grid.
void CheckBlocks(const CityPlan& plan, const std::vector<std::vector<int>>& blocks, const char* field,
                 std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::vector<int>& b = blocks[i];
        // The continue below keeps b[0] and b[1] from being read on an entry that is too short.
        if (b.size() != 2) {
            problems.push_back(fmt::format("{}[{}] must be [column, row]", field, i));
            continue;
        }
        // Blocks lie between streets, so there is one fewer of them than streets each way: 4
        // columns give block columns 0 to 2.
        if (b[0] < 0 || b[0] > plan.columns - 2 || b[1] < 0 || b[1] > plan.rows - 2)
            problems.push_back(fmt::format("{}[{}] = [{}, {}] is not a block of a {} x {} street grid "
                                           "(columns 0..{}, rows 0..{})",
                                           field, i, b[0], b[1], plan.columns, plan.rows, plan.columns - 2,
                                           plan.rows - 2));
    }
}

}  // namespace

std::vector<std::string> CityPlan::Problems() const {
    std::vector<std::string> problems;
    if (columns < 2 || columns > 16) problems.push_back(fmt::format("columns = {}: must be 2..16", columns));
    if (rows < 2 || rows > 16) problems.push_back(fmt::format("rows = {}: must be 2..16", rows));
    // Written as a negated range so that NaN, for which both comparisons are false, is reported
    // too; the other float checks here do the same.
    if (!(roadWidth >= 3.0f && roadWidth <= 30.0f))
        problems.push_back(fmt::format("roadWidth = {}: must be 3..30 m", roadWidth));
    if (lanes < 1 || lanes > 8) problems.push_back(fmt::format("lanes = {}: must be 1..8", lanes));
    if (!(pavementWidth >= 0.5f && pavementWidth <= 10.0f))
        problems.push_back(fmt::format("pavementWidth = {}: must be 0.5..10 m", pavementWidth));
    // A block must leave room for at least a small house behind its pavements.
    const float minBlock = 2.0f * JunctionHalf() + 20.0f;
    // With the default widths JunctionHalf() is 4 + 0.25 + 3 = 7.25, so minBlock is 34.5 m.
    if (!(blockSize >= minBlock && blockSize <= 1000.0f))
        problems.push_back(fmt::format("blockSize = {}: must be {}..1000 m for these road and pavement widths",
                                       blockSize, minBlock));
    if (!(margin >= 0.0f && margin <= 2000.0f))
        problems.push_back(fmt::format("margin = {}: must be 0..2000 m", margin));
    if (!(treeSpacing == 0.0f || (treeSpacing >= 4.0f && treeSpacing <= 500.0f)))
        problems.push_back(fmt::format("treeSpacing = {}: must be 0 (no trees) or 4..500 m", treeSpacing));
    // With columns = 1 the highest block index would come out as -1, so every listed block would
    // be reported on top of the real fault.
    if (!problems.empty()) return problems;  // the block checks below need a sane grid
    CheckBlocks(*this, lots, "lots", problems);
    CheckBlocks(*this, parks, "parks", problems);
    CheckBlocks(*this, schools, "schools", problems);
    CheckBlocks(*this, hospitals, "hospitals", problems);
    // Only the width is checked here. A position off every pavement turns up in
    // CityLayout::problems(), which RoadNetwork logs while still building the city.
    for (std::size_t i = 0; i < driveways.size(); ++i)
        if (!(driveways[i].width >= 2.0f && driveways[i].width <= blockSize))
            problems.push_back(fmt::format("driveways[{}].width = {}: must be 2..{} m", i, driveways[i].width,
                                           blockSize));
    return problems;
}

void CityPlan::Driveway::Describe(engine::Fields<Driveway>& f) {
    f("position", &Driveway::position);
    f("width", &Driveway::width);
}

void CityPlan::Describe(engine::Fields<CityPlan>& f) {
    f("columns", &CityPlan::columns);
    f("rows", &CityPlan::rows);
    f("blockSize", &CityPlan::blockSize);
    f("roadWidth", &CityPlan::roadWidth);
    f("lanes", &CityPlan::lanes);
    f("pavementWidth", &CityPlan::pavementWidth);
    f("margin", &CityPlan::margin);
    f("seed", &CityPlan::seed);
    f("treeSpacing", &CityPlan::treeSpacing);
    f("outerBuildings", &CityPlan::outerBuildings);
    f("lots", &CityPlan::lots);
    f("parks", &CityPlan::parks);
    f("driveways", &CityPlan::driveways);
    f("schools", &CityPlan::schools);
    f("hospitals", &CityPlan::hospitals);
}

}  // namespace city
