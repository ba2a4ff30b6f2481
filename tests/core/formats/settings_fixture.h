/*
 * Builds the expected bytes of a default settings record by placing each value at a literal
 * offset, so that a test can compare the real defaults with a table that does not depend on the
 * record's own code.
 */
#pragma once

#include <QByteArray>

#include "core/formats/byte_fixture.h"

namespace ovanta::testing {

// The default settings record (what a first run writes), built from the offset table.
inline QByteArray defaultSettingsFixture() {
    ByteFixture f(1004);
    // The first argument is the offset, and for text the second is the width in bytes: 29 + 125 =
    // 154, where the next field starts. A field that moves must also move in the tables of the
    // settings record test.
    f.byte(1, 1).integer(9, 1).integer(17, 1).integer(23, 86).text(29, 125, "Verdana");
    f.integer(154, 8).integer(156, 1).longValue(164, 0xFFFFFF).integer(176, 45).integer(178, -1);
    f.single(182, 5.0f).longValue(186, 0xFFFF80).longValue(194, 0x00FFFF).integer(198, 3).integer(200, 5);
    f.integer(202, 3).integer(205, 1).text(211, 127, "Verdana").integer(340, 200).text(346, 125, "Verdana");
    f.integer(471, 8).byte(507, 1).integer(508, -1).integer(510, -1).integer(516, 2).byte(523, 4);
    f.byte(527, 5).integer(530, -1).integer(532, 1).byte(540, 14).byte(541, 15).byte(542, 17);
    f.integer(544, -1).byte(548, 'A').single(552, 16.0f).byte(564, 3).text(571, 255, "");
    f.byte(826, 1).longValue(827, 2000).longValue(831, 105).text(835, 2, "00").text(837, 2, "00");
    f.byte(839, 1).text(841, 4, "").text(849, 125, "Verdana").integer(974, 8);
    f.longValue(984, 0xD77800).longValue(988, 0x74747A).longValue(992, 0xFFFFFF).longValue(996, 0xFFFFFF);
    return f.bytes();
}

}  // namespace ovanta::testing
