/*
 * Keeps one owner, picture id and image together in a function-local Held; hold replaces all three
 * at once, and release resets them to a null owner, id 0 and a null QImage.
 */
#include "CSharedBackground.h"

namespace {

struct Held {
    const CMainDialog* owner = nullptr;
    int pictureId = 0;
    QImage image;
};

Held& held()
{
    static Held h;
    return h;
}

} // namespace

const QImage& CSharedBackground::image()
{
    return held().image;
}
const CMainDialog* CSharedBackground::owner()
{
    return held().owner;
}
int CSharedBackground::pictureId()
{
    return held().pictureId;
}

void CSharedBackground::hold(const CMainDialog* owner, int pictureId, QImage image)
{
    held() = Held{owner, pictureId, std::move(image)};
}

void CSharedBackground::release()
{
    held() = Held{};
}
