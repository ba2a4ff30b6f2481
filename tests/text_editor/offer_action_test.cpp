#include <gtest/gtest.h>

#include "text_editor/offer_action.h"

namespace ovanta::testing {
namespace {

using text_editor::OfferKind;

TEST(OfferAction, WhatEachTextIsOffered) {
    const auto isProgram = [](const QString& path) {
        return path == QLatin1String("/usr/bin/gimp") || path == QLatin1String("~/bin/tool");
    };
    struct Case {
        QString text;
        OfferKind kind;
    } cases[] = {
        {"C:\\Tools\\app.exe", OfferKind::Program},
        {"C:\\Tools\\app.exe /s", OfferKind::Program},
        {"c:\\tools\\RUN.BAT", OfferKind::Program},
        {"C:\\Docs\\a.txt", OfferKind::File},
        {"C:\\Docs\\sitcom", OfferKind::File},
        {"\\\\server\\share\\x.doc", OfferKind::File},
        {"%ROOTDIR%\\file.txt", OfferKind::File},
        {"/usr/bin/gimp", OfferKind::Program},
        {"/usr/bin/gimp --new", OfferKind::Program},
        {"~/bin/tool", OfferKind::Program},
        {"/home/me/report.odt", OfferKind::File},
        {"~/notes.txt", OfferKind::File},
        {"me@example.com", OfferKind::Email},
        {"write to me@example.com", OfferKind::None},
        {"www.example.com", OfferKind::Net},
        {"http://example.com/a b", OfferKind::Net},
        {"example.org", OfferKind::Net},
        {"A sentence. With blanks.", OfferKind::None},
        {"www.example.com<@>", OfferKind::None},
        {"", OfferKind::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text_editor::classifyOffer(c.text, isProgram), c.kind) << c.text.toStdString();
}

}  // namespace
}  // namespace ovanta::testing
