/*
 * Turns a JSON object into a flat map of typed values, and yields nothing for any other document.
 */
#include "services/config/ConfigValues.h"

#include "engine/storage/Json.h"

namespace services {

std::optional<ConfigValues> ConfigValues::Parse(std::string_view json) {
    const std::optional<engine::Json> document = engine::Json::Parse(json);
    if (!document || document->GetType() != engine::Json::Type::Object) return std::nullopt;

    ConfigValues values;
    for (std::size_t i = 0; i < document->Keys().size(); ++i) {
        // Stores a value only if the conversion gave one, so {"a": 1, "b": [2]} leaves just `a`,
        // as the float 1.
        const auto keep = [&](const auto& value) {
            if (value) values.entries[document->Keys()[i]] = *value;
        };
        const engine::Json& member = document->Items()[i];
        keep(member.As<bool>());
        keep(member.As<float>());
        keep(member.As<std::string>());
    }
    return values;
}

}  // namespace services
