import assert from 'node:assert/strict';
import { once } from 'node:events';
import { after, before, describe, it } from 'node:test';
import WebSocket from 'ws';
import { startBackOffice } from './support.mjs';

describe('messaging', () => {
  let office;
  let token;
  before(async () => {
    office = await startBackOffice();
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  const socketUrl = (values) => `${office.url.replace('http', 'ws')}/api/messaging/ws?${new URLSearchParams(values)}`;

  it('answers pings and delivers a pushed notification to the signed-in user', async () => {
    const socket = new WebSocket(socketUrl({ business_id: 'biz-almacen', user_id: 'usr-owner', token }));
    await once(socket, 'open');
    const next = () => once(socket, 'message').then(([raw]) => JSON.parse(String(raw)));
    socket.send(JSON.stringify({ type: 'ping' }));
    assert.deepEqual(await next(), { type: 'pong' });

    const arriving = next();
    const pushed = await office.request('POST', '/__test/notifications', { body: { userId: 'usr-owner', businessId: 'biz-almacen', type: 'order.created', title: 'Nueva venta' } });
    assert.equal(pushed.body.delivered, 1);
    const message = await arriving;
    assert.equal(message.notification.type, 'order.created');
    assert.equal(message.notificationId, pushed.body.message.notificationId);
    socket.close();
  });

  it('refuses a socket whose token does not belong to the user', async () => {
    const socket = new WebSocket(socketUrl({ business_id: 'biz-almacen', user_id: 'usr-employee', token }));
    const [error] = await once(socket, 'error');
    assert.match(error.message, /401/);
  });

  it('marks the listed notifications of the user as read', async () => {
    const answer = await office.request('POST', '/api/messaging/notifications/mark-all-as-read', { token, body: { userId: 'usr-owner', notificationIds: ['ntf-1'] } });
    assert.deepEqual(answer.body, { success: true, count: 1 });
    const again = await office.request('POST', '/api/messaging/notifications/mark-all-as-read', { token, body: { userId: 'usr-owner', notificationIds: [] } });
    assert.equal(again.body.count, 0);
  });

  it('lists a pushed notification in the GraphQL table, newest first, and reads it as read once marked', async () => {
    const pushed = await office.request('POST', '/__test/notifications', {
      body: { userId: 'usr-owner', businessId: 'biz-almacen', warehouseId: 'wh-centro', type: 'inventory.csv.processed', title: '', payload: { jobId: 'j1' } },
    });
    const { notificationId } = pushed.body.message;
    const unread = async () => {
      const answer = await office.request('POST', '/api/hproxy', {
        token,
        body: {
          query_name: 'getNotifications',
          query:
            'query getNotifications ($businessId: String!, $userId: String, $status: String) { messaging_user_notifications(where:{userId: {_eq: $userId}, status: {_neq: $status}, businessId: {_eq: $businessId}}, order_by: {createdAt: desc}) { notificationId status notification { type warehouseId payload } } messaging_user_notifications_aggregate(where:{userId: {_eq: $userId}, status: {_neq: $status}, businessId: {_eq: $businessId}}) { aggregate { count } } }',
          variables: { businessId: 'biz-almacen', userId: 'usr-owner', status: 'read' },
        },
      });
      return answer.body.data;
    };
    const before = await unread();
    assert.deepEqual(before.messaging_user_notifications[0], {
      notificationId,
      status: 'unread',
      notification: { type: 'inventory.csv.processed', warehouseId: 'wh-centro', payload: { jobId: 'j1' } },
    });
    await office.request('POST', '/api/messaging/notifications/mark-all-as-read', { token, body: { userId: 'usr-owner', notificationIds: [notificationId] } });
    const after = await unread();
    assert.equal(after.messaging_user_notifications_aggregate.aggregate.count, before.messaging_user_notifications_aggregate.aggregate.count - 1);
    assert.ok(!after.messaging_user_notifications.some((row) => row.notificationId === notificationId));
  });

  // Expires every access token: kept last, the tests above use the signed-in one.
  it('lists the open sockets by their token\'s validity, drops them as a restarting service, and refuses the stale token after', async () => {
    const identity = { business_id: 'biz-almacen', user_id: 'usr-owner' };
    const socket = new WebSocket(socketUrl({ ...identity, token }));
    await once(socket, 'open');
    const state = async () => (await office.request('GET', '/__test/sockets')).body;
    const { refusedHandshakes } = await state();
    assert.deepEqual((await state()).open.map(({ userId, businessId, tokenValid }) => ({ userId, businessId, tokenValid })), [{ userId: 'usr-owner', businessId: 'biz-almacen', tokenValid: true }]);

    await office.request('POST', '/__test/expire-access-tokens');
    assert.equal((await state()).open[0].tokenValid, false);
    const closed = once(socket, 'close');
    assert.deepEqual((await office.request('POST', '/__test/sockets/drop')).body, { dropped: 1 });
    assert.equal((await closed)[0], 1012);

    const again = new WebSocket(socketUrl({ ...identity, token }));
    assert.match((await once(again, 'error'))[0].message, /401/);
    assert.deepEqual(await state(), { open: [], refusedHandshakes: refusedHandshakes + 1 });
  });
});
