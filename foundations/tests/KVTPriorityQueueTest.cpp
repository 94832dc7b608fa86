/*
 * Checks that larger priority numbers leave first, that ties keep their order of arrival, and that
 * reading from an empty queue throws.
 */
#include "foundations/containers/KVTPriorityQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using KVT::KVTPriorityQueue;

TEST(KVTPriorityQueue, HighestFirstAndFirstInFirstOutWithinAPriority) {
    KVTPriorityQueue<std::string, int> q;
    q.Enqueue("a", 1);
    q.Enqueue("b", 3);
    q.Enqueue("c", 3);
    q.Enqueue("d", 2);
    q.Enqueue("x", -5);
    q.Enqueue("y", -2);
    EXPECT_EQ(q.count(), 6);
    EXPECT_EQ(q.Peek(), "b");
    EXPECT_EQ(q.Peek(), "b");
    EXPECT_EQ(q.count(), 6);
    std::string order;
    while (!q.isEmpty()) order += q.Dequeue();
    // b and c tie at 3 and b arrived first; then come d at 2, a at 1, y at -2 and x at -5.
    EXPECT_EQ(order, "bcdayx");
}

TEST(KVTPriorityQueue, EmptyQueueRefusesAndStaysEmpty) {
    KVTPriorityQueue<int, int> q;
    // The second round repeats the checks on a queue that has been used and drained, not just a
    // fresh one.
    for (int round = 0; round < 2; ++round) {
        try {
            q.Dequeue();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "PriorityQueue is empty.");
        }
        EXPECT_THROW(q.Peek(), std::logic_error);
        EXPECT_EQ(q.count(), 0);
        q.Enqueue(1, 0);
        q.Dequeue();  // emptied again for the second round
    }
}

TEST(KVTPriorityQueue, EmptyElementsComeOutInTurn) {
    KVTPriorityQueue<std::shared_ptr<int>, int> q;
    q.Enqueue(nullptr, 1);
    q.Enqueue(std::make_shared<int>(4), 1);
    // A null element counts as an entry, so a null result does not mean the queue is empty.
    EXPECT_EQ(q.Dequeue(), nullptr);
    EXPECT_EQ(*q.Dequeue(), 4);
}
