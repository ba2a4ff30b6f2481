/*
 * Builds the chain of objects that turns a clip into a paste and keeps their folders in step. Each
 * part takes references to the parts built before it: the key sender feeds the keystroke clips,
 * both serve the engine, and the activation, the variants and the commands stand on top.
 */
#include "capture_paste/paste_road.h"

#include "core/store/clip_store_layout.h"

namespace ovanta::capture_paste {

// Members are built in the order the header declares them, whatever the order written here, so
// folders must stay declared first and each part after those it takes.
PasteRoad::PasteRoad(core::AppState& state, platform::Platform& platform, platform::FileSystem& files,
                     core::ClipboardGuard& guard, core::OwnClipboardMarker& marker, PastePorts ports)
    : folders(core::clipFoldersFor(core::storeRootsFor(state))),
      sender(platform.keyInjector, platform.globalKeys, platform.clock, ports.keyboardHook),
      keyClips(sender, platform.windows, platform.clock, platform.sound, ports.script,
               core::joinPath(state.ProgramFolder, QStringLiteral("pop.wav"))),
      engine(state,
             PasteServices{files, guard, marker, platform.windows, platform.clock, platform.sound, sender,
                           keyClips, ports.protection, platform.messageBox},
             folders),
      links(platform.shell, state.UserProfileFolder),
      activation(state, files, platform.messageBox, platform.sound, ports.script, ports.protection, keyClips,
                 links, engine, folders, ports.ownSlotClips, ports.floatingColumn),
      variants(state,
               VariantServices{files, guard, marker, platform.windows, platform.clock, platform.sound, sender,
                               ports.script, ports.editor},
               activation),
      commands(state, files, platform.messageBox, activation, variants, folders) {}

// The engine keeps its own copy of the folders, so assigning the folders member alone would leave
// it on the old ones.
void PasteRoad::setFolders(const core::ClipFolders& clipFolders) {
    folders = clipFolders;
    engine.setFolders(clipFolders);
    activation.setFolders(clipFolders);
    commands.paster().setFolders(clipFolders);
}

}  // namespace ovanta::capture_paste
