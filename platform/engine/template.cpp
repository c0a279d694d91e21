/*
 * Runs a template's builder under the given parent and returns the root it made.
 */
#include "platform/engine/template.h"

#include <stdexcept>

namespace engine {

GameObject& Instantiate(const Template& tmpl, GameObject* parent) {
    if (!tmpl.valid()) {
        throw std::logic_error("Instantiate: the template \"" + tmpl.name() + "\" is empty");
    }
    return tmpl.builder_(parent);
}

}  // namespace engine
