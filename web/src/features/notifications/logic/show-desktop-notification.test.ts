import { invoke } from '@/platform/bridge';
import type { NotificationMessage } from '@/services/session/auth-store';
import { forgetLoadedNotifications, setLoadedNotifications } from './loaded-notifications';
import { showDesktopNotification } from './show-desktop-notification';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));

const message = (notificationId: string, type: string) => ({ notificationId, notification: { type } }) as NotificationMessage;

describe('showDesktopNotification', () => {
  beforeEach(() => {
    vi.mocked(invoke).mockReset().mockResolvedValue(null);
    vi.spyOn(console, 'log').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
    setLoadedNotifications(['ntf-known']);
  });

  it.each([
    ['the list has not loaded', 'not-ready', message('ntf-new', 'pricing.csv.processed'), '📧 [Notification] Skipping - notifications not ready'],
    ['the message has no notification', 'ready', { notificationId: 'ntf-new' } as NotificationMessage, '📧 [Notification] Invalid message structure:'],
    ['the list already holds it', 'ready', message('ntf-known', 'pricing.csv.processed'), '📧 [Notification] Skipping - already exists:'],
    ['its type is unknown', 'ready', message('ntf-new', 'catalog.attribute_workflow.completed'), '📧 [Notification] Invalid notification info for type:'],
  ])('shows nothing when %s', async (_case, state, input, line) => {
    if (state === 'not-ready') forgetLoadedNotifications();
    await showDesktopNotification(input);
    expect(invoke).not.toHaveBeenCalled();
    expect(vi.mocked(console.log).mock.calls.at(-1)?.[0]).toBe(line);
  });

  it("shows a new message with its type's texts, and only logs a failure", async () => {
    await showDesktopNotification(message('ntf-new', 'inventory.transfer.approved'));
    expect(invoke).toHaveBeenCalledWith('plugin:notification|notify', {
      options: { title: 'Transferencia aprobada', body: 'La transferencia de inventario ha sido aprobada.', sound: 'default' },
    });
    vi.mocked(invoke).mockRejectedValueOnce('no notification service');
    await expect(showDesktopNotification(message('ntf-other', 'board.created'))).resolves.toBeUndefined();
    expect(console.error).toHaveBeenCalledWith('❌ [Notification] Failed to send notification:', 'no notification service');
  });
});
