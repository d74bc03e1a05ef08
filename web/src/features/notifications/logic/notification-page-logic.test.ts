import type { NotificationMessage } from '@/services/session/auth-store';
import { notificationTime } from './notification-time';
import { toggleSelection } from './selection';

describe('notificationTime', () => {
  const now = new Date(2026, 2, 18, 15, 30);
  it.each([
    [new Date(2026, 2, 18, 9, 5), '09:05'],
    [new Date(2026, 2, 18, 0, 0), '00:00'],
    [new Date(2026, 2, 2, 23, 59), '2 mar'],
    [new Date(2026, 1, 28, 10, 0), '28/02/2026'],
    [new Date(2025, 2, 18, 9, 5), '18/03/2025'],
  ])('shows %s as %s', (date, shown) => {
    expect(notificationTime(date.toISOString(), now)).toBe(shown);
  });

  it('shows nothing for a missing or unreadable date', () => {
    expect(notificationTime(undefined, now)).toBe('');
    expect(notificationTime('ayer', now)).toBe('');
  });
});

describe('toggleSelection', () => {
  const unread = { notificationId: 'n1', status: 'unread', notification: { type: 'board.created' } } as NotificationMessage;
  const read = { notificationId: 'n2', status: 'read', notification: { type: 'board.created', title: 'Hecho' } } as NotificationMessage;

  it('adds and removes an unread row, and never adds a read one', () => {
    const selected = toggleSelection([], unread);
    expect(selected).toEqual([{ notificationId: 'n1', title: 'Tablero creado' }]);
    expect(toggleSelection(selected, read)).toEqual(selected);
    expect(toggleSelection(selected, unread)).toEqual([]);
  });
});
