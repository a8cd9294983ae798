#pragma once
// A step on a grid indexed [row, column]: FORWARD is row + 1, BACKWARD row - 1, LEFT column - 1,
// RIGHT column + 1.
enum class Direction2D : int { FORWARD = 0, BACKWARD = 1, LEFT = 2, RIGHT = 3 };
