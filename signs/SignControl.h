#pragma once
// SignControl: the three grids of the road-sign study. On its first frame it builds, in this
// order, a standard card per regulatory sign under regulatoryParent, a triangular card per
// warning sign under warningParent and a standard card per information sign under
// informationParent; each card shows the sign's picture and name. An empty list leaves its grid
// empty. Nothing is stored.
//
// NamesOfSigns() is an authoring aid: it writes the regulatory signs' names, one per line, to
// "WriteLines.txt" in the data folder (never into the content folder, which may be read-only and
// is under version control).

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "signs/SignData.h"

namespace Signs {

class SignControl : public engine::Component {
public:
    static constexpr const char* kNamesFile = "WriteLines.txt";

    std::vector<engine::AssetRef<SignData>> regulatoryDataList;
    std::vector<engine::AssetRef<SignData>> informationDataList;
    std::vector<engine::AssetRef<SignData>> warningDataList;
    std::string standardCard = "ui/SignCard";            // card prefabs
    std::string triangularCard = "ui/SignCardTriangle";
    engine::Ref<engine::GameObject> regulatoryParent;
    engine::Ref<engine::GameObject> informationParent;
    engine::Ref<engine::GameObject> warningParent;

    void Start() override;
    // Builds the three grids (again: the old cards go first).
    void Build();
    // Writes the regulatory names to <dataDir>/WriteLines.txt; false (logged) when it cannot.
    bool NamesOfSigns(const std::filesystem::path& dataDir) const;
    // The same into the default data folder.
    bool NamesOfSigns() const;

    static void Describe(engine::Fields<SignControl>& f);

private:
    void BuildGrid(const std::vector<engine::AssetRef<SignData>>& signs, const std::string& card,
                   engine::GameObject* parent);
};

}  // namespace Signs
