#pragma once
// The skin chooser's list and preview rules, free of widgets:
//   Skins folders -> candidate folders (sorted without regard to case) -> the ones whose
//   skin.ini names the program -> entries 1..n (title, author), with the entry in use;
//   a preview picture's size -> its place on the preview area.
#include <QList>
#include <QString>
#include <QStringList>

namespace scins {

// One listed skin folder: its full path (no closing "/"), its title and author as read.
struct SkinEntry {
    QString folder;
    QString title;
    QString author;
};

struct SkinList {
    QList<SkinEntry> skins; // list entry k (from 1) is skins[k - 1]; entry 0 is the built-in look
    int current = 0;        // the entry of the skin in use; 0 the built-in look
};

// The folders the chooser lists: "Skins" beside the program, and where that cannot be
// written, the user's own "$XDG_DATA_HOME/Tallimo/Skins" after it.
QStringList skinRoots(const QString& programDir);

// Every folder of the roots, in order (each root's folders sorted without regard to
// case), whose skin.ini names the program in [General] Program; hidden (dot) entries
// are never candidates. `skinPath` (the folder in use) selects its entry when it matches
// a listed folder exactly.
SkinList listSkins(const QStringList& roots, const QString& skinPath);

// The trimmed [Graphics] Default of the skin folder: its preview picture; "" for none.
QString previewName(const QString& skinFolder);

// Where the preview picture stands, in twips of the frame around the preview area.
struct PreviewPlace {
    double left = 0, top = 0, width = 0, height = 0;
    bool stretch = false;
};
// A picture of w x h twips, fitted into the area (areaLeft, areaTop, maxWidth x maxHeight):
// at its own size when it fits, else scaled by min(maxWidth / w, maxHeight / h), keeping
// its proportions; centred on the area either way.
PreviewPlace fitPreview(double w, double h, double areaLeft, double areaTop, double maxWidth,
                        double maxHeight);

} // namespace scins
