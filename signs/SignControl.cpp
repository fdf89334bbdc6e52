/*
 * Fills the study's three grids with sign cards. Start() runs Build(), which registers the card
 * shapes and then passes each list, its card prefab and its parent to BuildGrid(). The name export
 * stands apart from this and reads the regulatory list alone.
 */
#include "signs/SignControl.h"

#include <fstream>
#include <system_error>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "signs/SignCardShapes.h"
#include "signs/SignUIView.h"

namespace Signs {

void SignControl::Start() {
    Build();
}

void SignControl::Build() {
    SignCardShapes::Register();
    BuildGrid(regulatoryDataList, standardCard, regulatoryParent.Get());
    BuildGrid(warningDataList, triangularCard, warningParent.Get());
    BuildGrid(informationDataList, standardCard, informationParent.Get());
}

void SignControl::BuildGrid(const std::vector<engine::AssetRef<SignData>>& signs, const std::string& card,
                            engine::GameObject* parent) {
    // A grid without a parent is skipped; the other grids are still built.
    if (!parent) return;
    // Copied, because unparenting a child changes the parent's own child list while the loop runs.
    const std::vector<engine::Transform*> old = parent->transform().children();
    for (engine::Transform* child : old) {
        // Detached first, so the old card has left the grid's children even if its destruction
        // completes later.
        child->SetParent(nullptr, false);
        engine::Destroy(&child->gameObject());
    }
    for (const auto& sign : signs) {
        if (!sign) continue;
        engine::GameObject* built = engine::Content::Instantiate(card, {}, {1, 0, 0, 0}, &parent->transform());
        SignUIView* view = built ? built->GetComponentInChildren<SignUIView>(true) : nullptr;
        if (!view) {
            engine::Log::Error("SignControl on '{}': the card prefab '{}' has no SignUIView; sign '{}' is left out",
                               name(), card, sign.id());
            // A card without a view could not show its sign, so it is removed and the loop goes on
            // with the next sign.
            if (built) engine::Destroy(built);
            continue;
        }
        built->SetName("Sign_" + sign->name);
        view->Initialize(sign.id(), sign->name);
    }
}

bool SignControl::NamesOfSigns(const std::filesystem::path& dataDir) const {
    std::error_code ec;
    // The error code keeps a failure here from throwing; a missing folder then makes the open
    // below fail.
    std::filesystem::create_directories(dataDir, ec);
    const std::filesystem::path file = dataDir / kNamesFile;
    std::ofstream out(file, std::ios::trunc);
    for (const auto& sign : regulatoryDataList)
        if (sign) out << sign->name << "\n";
    // A failed open leaves the stream in its failed state, so this one check after the loop still
    // catches it.
    if (!out) {
        engine::Log::Error("SignControl: cannot write the sign names to {}", file.string());
        return false;
    }
    engine::Log::Info("SignControl: {} sign names written to {}", regulatoryDataList.size(), file.string());
    return true;
}

bool SignControl::NamesOfSigns() const {
    return NamesOfSigns(engine::PlayerPrefs::DefaultDataDir());
}

void SignControl::Describe(engine::Fields<SignControl>& f) {
    f("regulatoryDataList", &SignControl::regulatoryDataList);
    f("informationDataList", &SignControl::informationDataList);
    f("warningDataList", &SignControl::warningDataList);
    f("standardCard", &SignControl::standardCard);
    f("triangularCard", &SignControl::triangularCard);
    f("regulatoryParent", &SignControl::regulatoryParent);
    f("informationParent", &SignControl::informationParent);
    f("warningParent", &SignControl::warningParent);
}

ZEN_COMPONENT(SignControl);

}  // namespace Signs
