/*
 * Forward-declares the display classes, so that headers can name them without including their
 * definitions.
 */
#pragma once

#include "base/Ref.h"

namespace platform {

using namespace base;

class Bitmap;
class BitmapData;
class DisplayObject;
class Graphics;
class InteractiveObject;
class PictureClass;
class Shape;
class Sprite;
class Stage;
class TextField;
class Timer;

}  // namespace platform
