/*
 * Registers an editor factory for each built row by reading the kind table twice, first for
 * declarations, then for the calls.
 */
#include "papers/Frames.h"

#include "toolkit/FrameRegistry.h"

#define BUILT(n, D, F, frameName, c, e, caption) TFrEditor* MakeFrame_##F(TPap&, QWidget*);
// Planned rows expand to nothing, so they need no factory.
#define PLANNED(n, D, F, frameName, c, e, caption)
#include "papers/Kinds.inc"
#undef BUILT
#undef PLANNED

void RegisterFrames() {
#define BUILT(n, D, F, frameName, c, e, caption) RegisterFrame(frameName, &MakeFrame_##F);
#define PLANNED(n, D, F, frameName, c, e, caption)
#include "papers/Kinds.inc"
#undef BUILT
#undef PLANNED
}
