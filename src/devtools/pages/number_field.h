#pragma once

#include <string>

#include "engine/core/strings.h"
#include "engine/widgets/input_field.h"

/// At the end of each editing, a whole number in the field goes into `value`, which must live as long as `owner`.
/// Any other text leaves the value alone, and gives way to it unless it is empty.
inline void KeepNumberOf(engine::InputField& field, const engine::Object& owner, int& value) {
    field.onEndEdit.Add(owner, [&field, &value](const std::string& text) {
        if (text.empty()) return;
        value = engine::Parse<int>(text).value_or(value);
        field.SetText(std::to_string(value));
    });
}
