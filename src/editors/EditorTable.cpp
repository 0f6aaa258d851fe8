/*
 * Expands the kind table twice: first to declare a factory function for each BUILT row, then to
 * register those factories under their frame names. PLANNED rows expand to nothing in both passes.
 */
#include "EditorTable.h"

#include "shared/DesignEditor.h"

#define BUILT(n, D, F, frameName, c, e, caption) DesignEditor* MakeEditor_##F(Design&, QWidget*);
#define PLANNED(n, D, F, frameName, c, e, caption)
#include "kinds/Kinds.inc"
#undef BUILT
#undef PLANNED

void RegisterEditors() {
#define BUILT(n, D, F, frameName, c, e, caption) RegisterEditor(frameName, &MakeEditor_##F);
#define PLANNED(n, D, F, frameName, c, e, caption)
#include "kinds/Kinds.inc"
#undef BUILT
#undef PLANNED
}
