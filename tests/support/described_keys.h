#pragma once

#include <QList>

#include <string>

#include "doubles/fake_key_injector.h"

namespace ovanta::testing {

// The input as short tokens: "+Shift" down, "-Shift" up, "Tab" down and up at once (runs of
// one key as "Tab*3"), 'text' for typed characters.
std::string describeKeys(const QList<FakeKeyInjector::Input>& sent);

}  // namespace ovanta::testing
