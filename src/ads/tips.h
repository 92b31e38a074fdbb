#pragma once

#include <string>

namespace tl {

class Image;
class OnderADMangger;
class Stage;
class Widget;

// The yes/no dialog before a start bonus. Yes plays the video; the bonus is the matter of whoever opened the dialog.
class Tips {
public:
    Tips(Stage& stage, OnderADMangger& facade);
    Tips(const Tips&) = delete;
    Tips& operator=(const Tips&) = delete;

    void Show(int resourceId);

private:
    std::string Bonus() const;

    Stage& stage_;
    Widget* bg_ = nullptr;
    Image* icon_ = nullptr;
    int resourceId_ = 0;
};

}  // namespace tl
