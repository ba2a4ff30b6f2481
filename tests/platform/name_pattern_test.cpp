/*
 * Checks which file names a pattern with * and ? matches, one parameterised case for each row of a
 * table.
 */
#include "platform/name_pattern.h"

#include <gtest/gtest.h>

namespace {

struct PatternCase {
    const char* name;
    const char* pattern;
    bool matches;
};

// GoogleTest finds this by its name and signature. Without it a failing case would be shown as the
// raw bytes of the struct.
void PrintTo(const PatternCase& c, std::ostream* out) {
    *out << c.name << " ~ " << c.pattern;
}

class NamePattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(NamePattern, Matches) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(ovanta::platform::matchesNamePattern(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)),
              c.matches)
        << c.name << " against " << c.pattern;
}

// The rows fix the odd corners: *.* also takes a name without a dot, an empty pattern takes any
// name, and ? stands for one character, so File.? takes File.3 but not File.33. Case is ignored
// letter by letter: Ä equals ä, but ß does not equal SS.
INSTANTIATE_TEST_SUITE_P(
    Cases, NamePattern,
    ::testing::Values(PatternCase{"Clip3.img", "Clip*.img", true},
                      PatternCase{"clip3.IMG", "CLIP*.img", true},
                      PatternCase{"Clip3.tmb", "Clip*.img", false}, PatternCase{"Group", "*.*", true},
                      PatternCase{"Group.1", "*.*", true}, PatternCase{"File.3", "File.?", true},
                      PatternCase{"File.33", "File.?", false}, PatternCase{"a.b.c", "*.c", true},
                      PatternCase{"abc", "a*b*c", true}, PatternCase{"acb", "a*b*c*d", false},
                      PatternCase{"Straße.txt", "STRASSE.txt", false},
                      PatternCase{"Ärger.txt", "ärger.*", true}, PatternCase{"x", "", true}));

}  // namespace
