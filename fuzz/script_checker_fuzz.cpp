// The script checker runs on whatever the user types into a script clip: every text ends,
// a clean result is stable under a second check, and quoted texts are never changed.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "script/script_check_zones.h"
#include "script/script_checker.h"

namespace {

using namespace ovanta;

void check(bool condition) {
    if (!condition) std::abort();
}

class QuietHost : public script::ScriptCheckHost {
public:
    bool ShowCheckReport(const script::ScriptCheckReport&) override {
        ++reports;
        return false;
    }
    void PauseMs(int) override {}
    QString EnvironmentValue(const QString&) override { return QStringLiteral("/x"); }
    bool PathExists(const QString& path) override { return path.size() % 2 == 0; }
    int reports = 0;
};

// The quoted texts of a script, in order.
QString quotedTexts(const QString& text) {
    const std::vector<script::Zone> zones = script::scriptZones(text);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (zones[std::size_t(i)] == script::Zone::Quoted) out += text[i];
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 4096) return 0;
    const bool editorChecking = data[0] & 1;
    QString body = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    body.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QString text = QStringLiteral("[[Script]]\r\n") + body;
    QuietHost host;
    script::ScriptChecker checker(host);
    script::CheckBuffer first{text, int(text.size() / 2)};
    checker.CheckScript(first, editorChecking);
    check(first.caret >= 0);
    if (host.reports == 0) {
        // Quotes may only be added around a bare argument; what was quoted stays as it was.
        if (first.text.count(u'"') == text.count(u'"')) check(quotedTexts(first.text) == quotedTexts(text));
        script::CheckBuffer second = first;
        checker.CheckScript(second, editorChecking);
        check(host.reports == 0);
        check(second.text == first.text);
    }
    return 0;
}
