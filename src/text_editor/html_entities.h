#pragma once

#include <span>
#include <string_view>

namespace ovanta::text_editor {

// One named character reference of HTML 4, spelled as the standard spells it.
struct HtmlEntity {
    std::u16string_view name;
    char32_t code;
};

// All 252 of them.
std::span<const HtmlEntity> htmlEntities();

}  // namespace ovanta::text_editor
