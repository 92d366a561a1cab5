// Ready-made groups of fields. They add no behaviour: each field is what its declaration says.
#pragma once

#include "framework/form.h"

#include <array>

namespace workshop {

/// Two and three text boxes side by side. One without a caption is captioned "說明".
Element dbgetkey(const Input& Stextbox1, const Input& Stextbox2);
Element db3getkey(const Input& Stextbox1, const Input& Stextbox2, const Input& Stextbox3);
/// The same for two codes, which `window` lists and which must be in `knownIn`.
Element dbfgetkey(Input Bgetkey1, Input Bgetkey2, const QString& window, const Column& knownIn);
/// Seven boxes, of which the third is hidden, and four small buttons behind one caption.
Element dbwgetkey(const QString& caption, const std::array<Input, 7>& boxes,
                  const std::array<Button, 4>& buttons);
/// One box without a caption, on a card of its own.
Element txtobj(const Input& Stextbox1);

} // namespace workshop
