#pragma once
// LookWearer: the window a look is put on (the calculator), as the looks' routines need it:
// the built-in look and clearSkin (skin/default_skin.h) and the skin loader's stages
// (skin/skin_loader.h). The window wears a look in one step; the routines read the record
// of the look it wears and the run it belongs to.
struct RunContext;
struct SkinLook;

namespace skin {

struct Look;
struct StateSheets;

class LookWearer {
  public:
    virtual ~LookWearer() = default;

    // The look's parts put on the window in the order the look sets them, its measures kept
    // in the record (skinLook); what the look leaves out stays as it was.
    virtual void wear(const Look& look) = 0;
    // Measures the window's frame into the record's FrameWidth and FrameHeight.
    virtual void OpredRect() = 0;
    // The state sheets stage one loaded: the later stages cut their keys from them and count
    // what they cut in the sheets' budget.
    virtual StateSheets& stateSheets() = 0;
    // Stops the window's timers, returning which ran, while the skin error is up over a
    // half-applied look; resumeTimers starts those again.
    virtual unsigned holdTimers() = 0;
    virtual void resumeTimers(unsigned held) = 0;
    // The run the window belongs to (its settings, dialogs and TL.INI), and the record of the
    // look it wears.
    virtual RunContext& runContext() = 0;
    virtual SkinLook& skinLook() = 0;
};

} // namespace skin
