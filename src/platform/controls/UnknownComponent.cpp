/*
 * Constructs a component that keeps the class name it was given.
 */
#include <halvane/controls/UnknownComponent.h>

TUnknownComponent::TUnknownComponent(TComponent* owner, const AnsiString& className)
    : TComponent(owner), FClassName(className) {}
