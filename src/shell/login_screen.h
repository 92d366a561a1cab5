// `getpass`: asks for the user id and the password. run() is false when the person gives up.
#pragma once

#include "framework/screen.h"

namespace workshop {

class Login : public Screen {
public:
    explicit Login(const Opening& opening);

protected:
    /// Only the two buttons close it.
    void dismiss() override {}

private:
    QWidget* makeHeading() const;
    void check();

    QString m_userId;
    QString m_password;
};

} // namespace workshop
