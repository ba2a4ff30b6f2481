#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <optional>

#include "core/formats/settings_record.h"
#include "core/look/dialog_steps.h"
#include "menus_options/options_context.h"

namespace ovanta::menus_options {

// The program font when the user resets it.
inline constexpr char kDefaultProgramFont[] = "Verdana";

// The families the program font is chosen from: no name containing "dings" (exact case, the
// symbol fonts), none longer than a stored font name may be, each once, sorted ignoring case.
QStringList programFontFamilies(const QStringList& installed);

// SettingsRecord.MainFontName for a family: "$$Unicode$$" and the UTF-16LE name blank-padded
// to 58 units; nothing for a name the field cannot hold.
std::optional<core::FixedBytes<core::SettingsRecord::kMainFontNameSize>> mainFontNameField(const QString& family);

// What the dialog asks of the main window.
class FontNameFormHost {
public:
    virtual ~FontNameFormHost() = default;
    // The main window's pointer shows the program busy while the families are gathered.
    virtual void SetBusyPointer(bool busy) = 0;
};

// FontNameForm ("Font..."): the installed families with an example in the chosen one. OK or
// Enter keeps the chosen family, "Reset Default" Verdana; Cancel, the close box and Esc keep
// nothing. OK with nothing chosen is a Cancel.
class FontNameForm : public core::ChromedDialog {
    Q_OBJECT
public:
    // `families`: as programFontFamilies gives them; `current`: the family the cells use now.
    FontNameForm(OptionsContext context, FontNameFormHost& host, const QStringList& families,
                 const QString& current, const core::MonitorInfo& opener, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QLabel* Example = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* DefaultBtn = nullptr;
    QTimer* Timer1 = nullptr;

    // The family kept, once OK or Reset Default closed the dialog.
    const std::optional<QString>& answer() const { return answer_; }
    const QString& chosen() const { return chosen_; }
    void confirm() override;
    void cancel() override;

protected:
    bool formKey(QKeyEvent& event) override;

private:
    void takeSelection();

    OptionsContext context_;
    QString chosen_;
    std::optional<QString> answer_;
};

// Shows FontNameForm and stores the family kept in the settings (saved); true when the
// windows are to be made again with it. The host's pointer is busy from the start until the
// dialog has its list.
bool ShowFontNameForm(OptionsContext context, FontNameFormHost& host, const QStringList& installed,
                      const QString& current, const core::MonitorInfo& opener,
                      const core::DialogPlacer& place = {});

}  // namespace ovanta::menus_options
