// Messaging: the user's notifications (stored in `messaging_user_notifications`
// and pushed to the user's open WebSockets), their "read" mark, and the
// WebSocket `/api/messaging/ws?business_id=…&user_id=…&token=…`, which answers
// `{"type":"ping"}` with a pong.

import { randomUUID } from 'node:crypto';
import { WebSocketServer } from 'ws';
import { gatewayTokenRefused } from './handler-kit.mjs';
import { readJson, sendJson } from './http-util.mjs';

export function createMessaging({ data, sessions }) {
  const sockets = new Set();
  // Handshakes refused for their token, so a test sees a reconnection with a stale one.
  let refusedHandshakes = 0;
  const socketServer = new WebSocketServer({ noServer: true });

  /** Stores a notification for the user and sends it to the user's sockets of that business. */
  function pushNotification({ userId, businessId, warehouseId = null, type = 'order.created', title = 'Nueva venta', level = 'info', payload = {} }) {
    const notificationId = `ntf-${randomUUID()}`;
    const createdAt = new Date().toISOString();
    const message = {
      id: `msg-${randomUUID()}`,
      notificationId,
      userId,
      businessId,
      status: 'unread',
      createdAt,
      notification: { id: notificationId, businessId, userId, warehouseId, type, title, level, payload, createdAt },
    };
    data().tables.messaging_user_notifications.push(message);
    let delivered = 0;
    for (const client of sockets) {
      if (client.userId === userId && client.businessId === businessId && client.socket.readyState === 1) {
        client.socket.send(JSON.stringify(message));
        delivered += 1;
      }
    }
    return { message, delivered };
  }

  function addRoutes(route) {
    route('POST', '/api/messaging/notifications/mark-all-as-read', async (ctx, session) => {
      const { userId, notificationIds } = await readJson(ctx.request);
      const ids = new Set(Array.isArray(notificationIds) ? notificationIds : []);
      let count = 0;
      for (const row of data().tables.messaging_user_notifications) {
        if (row.userId === userId && row.businessId === session.businessId && ids.has(row.notificationId) && row.status !== 'read') {
          row.status = 'read';
          count += 1;
        }
      }
      sendJson(ctx.response, 200, { success: true, count }, ctx.cors);
    }, { refused: gatewayTokenRefused });
  }

  /** Takes the HTTP server's upgrades: only the socket path, with the token of the named user and business. */
  function acceptSockets(server) {
    server.on('upgrade', (request, socket, head) => {
      const url = new URL(request.url, 'http://127.0.0.1');
      const session = sessions.session(url.searchParams.get('token') ?? '');
      const userId = url.searchParams.get('user_id');
      const businessId = url.searchParams.get('business_id');
      if (url.pathname !== '/api/messaging/ws' || !session || session.accountId !== userId || session.businessId !== businessId) {
        if (url.pathname === '/api/messaging/ws') refusedHandshakes += 1;
        socket.end('HTTP/1.1 401 Unauthorized\r\nConnection: close\r\nContent-Length: 0\r\n\r\n');
        return;
      }
      socketServer.handleUpgrade(request, socket, head, (ws) => {
        const client = { socket: ws, userId, businessId, token: url.searchParams.get('token'), openedAt: new Date().toISOString() };
        sockets.add(client);
        ws.on('message', (raw) => {
          let message;
          try {
            message = JSON.parse(String(raw));
          } catch {
            return;
          }
          if (message?.type === 'ping') ws.send(JSON.stringify({ type: 'pong' }));
        });
        ws.on('close', () => sockets.delete(client));
      });
    });
  }

  /**
   * The open sockets, each with whether its token is still a valid access
   * token (not the token itself), and the handshakes refused so far.
   */
  function socketState() {
    const open = [...sockets]
      .filter((client) => client.socket.readyState === 1)
      .map(({ userId, businessId, openedAt, token }) => ({ userId, businessId, openedAt, tokenValid: sessions.session(token) !== undefined }));
    return { open, refusedHandshakes };
  }

  /** Closes every open socket as a restarting service does (1012), so the page reconnects. */
  function dropSockets() {
    let dropped = 0;
    for (const client of sockets) {
      if (client.socket.readyState !== 1) continue;
      client.socket.close(1012, 'service restart');
      dropped += 1;
    }
    return { dropped };
  }

  function close() {
    for (const client of sockets) client.socket.terminate();
    socketServer.close();
  }

  return { pushNotification, socketState, dropSockets, addRoutes, acceptSockets, close };
}
