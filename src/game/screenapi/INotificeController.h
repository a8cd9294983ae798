#pragma once
// INotificeController: the component of the notice toast template. A notice kind of 0 to 36 picks a
// numbered localized text when the notice starts; any other kind (-1) keeps the text that was set.
#include <string>

class INotificeController {
public:
    virtual ~INotificeController() = default;
    virtual void SetTypeNotifice(int type) = 0;
    virtual void SetTextNotifice(const std::string& text) = 0;
};
