import { useAuthStore, type NotificationMessage } from './auth-store';

const message = (notificationId: string, title: string): NotificationMessage => ({ notificationId, notification: { type: 'order.created', title } });

describe('the auth store', () => {
  beforeEach(() => useAuthStore.setState({ messages: [] }));

  it('keeps one message per notification id, the first one', () => {
    const { addMessage } = useAuthStore.getState();
    addMessage(message('n1', 'Nueva venta'));
    addMessage(message('n2', 'Stock bajo'));
    const before = useAuthStore.getState().messages;
    addMessage(message('n1', 'Otra vez'));
    expect(useAuthStore.getState().messages).toBe(before);
    expect(before.map((held) => held.notification.title)).toEqual(['Nueva venta', 'Stock bajo']);
  });
});
