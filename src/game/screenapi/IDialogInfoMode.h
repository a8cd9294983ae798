#pragma once
// IDialogInfoMode: the component of the mode information dialog; it closes itself.
#include <string>

class IDialogInfoMode {
public:
    virtual ~IDialogInfoMode() = default;
    virtual void SetContent(const std::string& title, const std::string& content) = 0;
};
