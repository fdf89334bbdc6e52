#pragma once
// InputActionLoader: reads an action table's JSON into an InputActionAsset (the format is
// described in InputActionAsset.h). Every problem becomes one message naming the source file,
// the map, the action and the binding path concerned; the entry at fault binds nothing and the
// rest of the table still loads.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::input {

class InputActionAsset;
class InputAction;
struct InputBinding;

class InputActionLoader {
public:
    InputActionLoader(std::string source, std::vector<std::string>& errors);
    void Load(const nlohmann::json& definition, InputActionAsset& asset);

private:
    void ReadMap(const nlohmann::json& j, InputActionAsset& asset);
    void ReadAction(const nlohmann::json& j, InputAction& action);
    void ReadBinding(const nlohmann::json& j, InputAction& action, InputBinding& b, bool isPart);
    void ResolvePath(InputAction& action, InputBinding& b);
    void CheckType(const InputAction& action, const InputBinding& b);
    void ReadSchemes(const nlohmann::json& j, InputActionAsset& asset);
    bool ReadString(const nlohmann::json& j, const char* key, std::string& out, const std::string& where);
    void CheckKeys(const nlohmann::json& j, const char* const* known, const std::string& where);
    void Error(const std::string& where, const std::string& message);
    std::string ActionWhere(const InputAction& action) const;

    std::string source_;
    std::vector<std::string>& errors_;
    std::string mapName_;
};

}  // namespace engine::input
