/*
 * Fetches the help text through one reusable read request and, on its reply, decodes the
 * percent-escaped content and hands it to the slide-out navigation as web text.
 */
#include "controller/messages/HelpFlow.h"

#include "base/Text.h"
#include "model/transport/ReadRequest.h"
#include "views/shell/SlideOutNavigation.h"

namespace controller {

void HelpFlow::construct(Context* context)
{
    Flow::construct(context);
    _faqRequest = make<ReadRequest>(context->queue, "getFaq");
    _faqRequest->addEventListener(ServerRequest::DATA_UPDATED, this, &HelpFlow::faqUpdate);
}

void HelpFlow::faqUpdate()
{
    SlideOutNavigation::webText(percentDecode(_faqRequest->response0Data()["content"].text()));
}

}  // namespace controller
