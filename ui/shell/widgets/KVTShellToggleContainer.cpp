/*
 * Offers the alignment enums inside the container's show and hide parameters to templates as flat
 * whole-number properties, with the duration and fade group as plain fields. One helper makes each
 * property: the enum and its member are fixed at compile time, the show or hide block is passed
 * in.
 */
#include "ui/shell/widgets/KVTShellToggleContainer.h"

namespace KVT::UI {

namespace {
using C = KVTShellToggleContainer;
using Config = KVTToggleableContainer::ContainerConfig;

template <typename V, V Config::*member>
void Describe(Engine::FieldTable<C>& t, const char* name, Config C::*config) {
    // For example, "hideTarget" 1 is stored in hideParameters.targetContainer as the parent and
    // reads back as 1.
    t.Property(
        name, [config](const C& c) { return static_cast<int>(c.*config.*member); },
        [config](C& c, int v) { c.*config.*member = static_cast<V>(v); });
}
}  // namespace

void KVTShellToggleContainer::DescribeFields(Engine::FieldTable<KVTShellToggleContainer>& t) {
    using CT = KVTToggleableContainer::ContainerType;
    using P = Extensions::PivotPreset;
    using K = KVTToggleableContainer::ConstraintType;
    // Templates refer to these names, so renaming one breaks the data that uses it.
    Describe<CT, &Config::targetContainer>(t, "showTarget", &C::showParameters);
    Describe<P, &Config::localPivot>(t, "showLocalPivot", &C::showParameters);
    Describe<P, &Config::targetPivot>(t, "showTargetPivot", &C::showParameters);
    Describe<K, &Config::constraint>(t, "showConstraint", &C::showParameters);
    Describe<CT, &Config::targetContainer>(t, "hideTarget", &C::hideParameters);
    Describe<P, &Config::localPivot>(t, "hideLocalPivot", &C::hideParameters);
    Describe<P, &Config::targetPivot>(t, "hideTargetPivot", &C::hideParameters);
    Describe<K, &Config::constraint>(t, "hideConstraint", &C::hideParameters);
    t.Field("toggleAnimationDuration", &C::toggleAnimationDuration)
        .Field("fadeCanvasGroup", &C::fadeCanvasGroup);
}

}  // namespace KVT::UI
