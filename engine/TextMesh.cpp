/*
 * Passes the text, colour and character size to a field visitor.
 */
#include "engine/TextMesh.h"

#include "engine/FieldVisitor.h"

namespace engine {

void TextMesh::Fields(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("color", color);
    v.Field("characterSize", characterSize);
}

}  // namespace engine
