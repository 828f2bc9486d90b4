#include "core/string_format.h"

#include <cstdarg>
#include <cstdio>

#include "core/c_locale_scope.h"

namespace velmor {

std::string formatString(const char* format, ...) {
    const CLocaleScope numbersInTheCLocale;
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, arguments);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(arguments);
    return text;
}

}  // namespace velmor
