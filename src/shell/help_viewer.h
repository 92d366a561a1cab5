// `helpvx`: shows the topics of resources/help. A topic is a Markdown file whose first line is its title.
#pragma once

#include "framework/screen.h"

class QTextBrowser;

namespace workshop {

class ListBox;

class HelpViewer : public Screen {
public:
    /// The Opening's value is the topic, such as "CH03". A blank or unknown one shows the contents.
    explicit HelpViewer(const Opening& opening);

private:
    struct Topic {
        QString name, title, text;
    };
    static std::vector<Topic> allTopics();

    void turnTo(const QString& name);
    void display(const Topic& topic);

    const std::vector<Topic> m_topics = allTopics();
    ListBox* m_titles;
    QTextBrowser* m_page;
};

} // namespace workshop
