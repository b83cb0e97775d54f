/*
 * A modeless progress window that the import drives itself. Each showProgress call shows the
 * window if needed, moves the bar and processes pending events, so clicks on Cancel are handled
 * between steps. Cancel and reject only set stopAsked_; the window does not close itself, and the
 * import learns of the request from showProgress returning false.
 */
#include "CImportProgressDlg.h"

#include "CSharedFonts.h"
#include "ControlIds.h"
#include "ExchangeIds.h"
#include "ExchangeTemplates.h"

#include <QApplication>
#include <QProgressBar>

#include <algorithm>

namespace x = ids::exchange;

namespace {

// The bar runs from 0 to 1000, giving a tenth of a percent per step.
constexpr int kBarSteps = 1000;

} // namespace

CImportProgressDlg::CImportProgressDlg()
    : CMainDialog(&progressTemplate(), nullptr, false), bar_(new QProgressBar(this))
{
    setPictureId(kPicture);
    setArtDrawnDirectly(true);
    bar_->setRange(0, kBarSteps);
    bar_->setTextVisible(false);
}

void CImportProgressDlg::onInitDialog()
{
    CMainDialog::onInitDialog();
    control(x::kProgressText)->setFont(CSharedFonts::text(17));
    control(ids::kCancel)->setFont(CSharedFonts::text(15));
    layoutControls(true);
    // The bar is a plain child widget, placed over the template's progress placeholder once the
    // layout is known.
    bar_->setGeometry(controlLayoutRect(x::kProgressBar));
}

bool CImportProgressDlg::onCommand(int commandId)
{
    if (commandId == ids::kCancel) {
        stopAsked_ = true;
        return true;
    }
    return CMainDialog::onCommand(commandId);
}

void CImportProgressDlg::reject()
{
    stopAsked_ = true;
}

bool CImportProgressDlg::showProgress(size_t done, size_t total)
{
    if (!isVisible()) show();
    // For example, 250 of 1000 gives 0.25 and a bar value of 250; done above total is clamped to
    // full, and a total of 0 also shows full.
    const double part = total == 0 ? 1.0 : static_cast<double>(std::min(done, total)) / static_cast<double>(total);
    bar_->setValue(static_cast<int>(part * kBarSteps));
    // Without this the window would neither repaint nor see the Cancel click during the import's
    // loop.
    QApplication::processEvents();
    return !stopAsked_;
}
