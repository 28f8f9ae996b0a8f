#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/SharedLibrary.h"

namespace {

// A library or a function that is not there leaves the functions unbound and says which is
// missing; the first failure is the one kept.
TEST(SharedLibrary, BindsWhatIsThereAndNamesWhatIsNot) {
    struct Case {
        const char* file;
        const char* function;
        bool bound;
        std::string error;  // the start of it
    };
    const Case cases[] = {
        {"libc.so.6", "strlen", true, ""},
        {"libc.so.6", "no_such_function", false, "libc.so.6 has no no_such_function"},
        {"libno-such-library.so.1", "strlen", false, "libno-such-library.so.1"},
    };
    for (const Case& c : cases) {
        engine::SharedLibrary library(c.file);
        decltype(&std::strlen) function = nullptr;
        library.Bind(function, c.function);
        EXPECT_EQ(function != nullptr, c.bound) << c.file << " " << c.function;
        EXPECT_EQ(library.ok(), c.bound) << c.file << " " << c.function;
        EXPECT_EQ(library.error().rfind(c.error, 0), 0u) << library.error();
        if (function) {
            EXPECT_EQ(function("four"), 4u);
        }
    }
}

TEST(SharedLibrary, KeepsTheFirstFailure) {
    engine::SharedLibrary library("libc.so.6");
    decltype(&std::strlen) first = nullptr, second = nullptr, found = nullptr;
    library.Bind(first, "no_such_first");
    library.Bind(second, "no_such_second");
    library.Bind(found, "strlen");
    EXPECT_EQ(library.error(), "libc.so.6 has no no_such_first");
    EXPECT_NE(found, nullptr);
}

}  // namespace
