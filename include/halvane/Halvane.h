#pragma once

// Everything an application needs to use THalvane: the component, the controls and forms it
// lives on, form files, the class registry with Register() and the headless screen. A real
// window comes from a screen's own header, such as <halvane/screen/x11/X11Screen.h>.
#include <halvane/controls/Bevel.h>
#include <halvane/controls/ChildIndex.h>
#include <halvane/controls/Component.h>
#include <halvane/controls/Control.h>
#include <halvane/controls/Form.h>
#include <halvane/controls/FormTypes.h>
#include <halvane/controls/Frame.h>
#include <halvane/controls/GroupBox.h>
#include <halvane/controls/Image.h>
#include <halvane/controls/Label.h>
#include <halvane/controls/Messages.h>
#include <halvane/controls/PageControl.h>
#include <halvane/controls/PaintHost.h>
#include <halvane/controls/Panel.h>
#include <halvane/controls/Published.h>
#include <halvane/controls/Registry.h>
#include <halvane/controls/ScrollBox.h>
#include <halvane/controls/Shape.h>
#include <halvane/controls/StandardClasses.h>
#include <halvane/controls/TabSheet.h>
#include <halvane/controls/UnknownComponent.h>
#include <halvane/controls/UnknownControl.h>
#include <halvane/controls/WinControl.h>
#include <halvane/controls/forms/FormFiles.h>
#include <halvane/controls/forms/FormSyntax.h>
#include <halvane/core/Halvane.h>
#include <halvane/graphics/Bitmap.h>
#include <halvane/graphics/Canvas.h>
#include <halvane/graphics/Color.h>
#include <halvane/graphics/Font.h>
#include <halvane/graphics/ImageCodec.h>
#include <halvane/graphics/Picture.h>
#include <halvane/graphics/Types.h>
#include <halvane/package/Register.h>
#include <halvane/screen/headless/HeadlessScreen.h>
