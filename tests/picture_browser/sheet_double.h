#pragma once

// The sheet a sheet browser shows, as the browser's tests set it.
#include <QString>

#include <map>

#include "picture_browser/picture_listing.h"

namespace ovanta::picture_browser {

class SheetDouble : public BrowsedCells {
public:
    std::map<int, QString> names;
    int current = 0;
    bool editor = false;
    QString caption(int cell) override { return names.count(cell) ? names[cell] : QString(); }
    std::map<int, qint32> colours;
    qint32 colour(int cell) override { return colours.count(cell) ? colours[cell] : 0xFFFFFF; }
    int sheet() override { return current; }
    bool pictureEditorOpen() override { return editor; }
};

}  // namespace ovanta::picture_browser
