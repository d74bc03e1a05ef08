// The signed-in state of the page. Only the user record is kept across
// reloads, in the browser storage under "auth-storage".

import { create } from 'zustand';
import { createJSONStorage, persist } from 'zustand/middleware';

export type UserPath = { path: string; permissions: string };

export type User = {
  id: string;
  businessId: string;
  businessName?: string;
  name?: string;
  lastName?: string;
  email?: string;
  avatar?: string | null;
  type: 'owner' | 'employee';
  paths: UserPath[];
  assignedWarehouses: string[];
};

export type NotificationMessage = {
  id?: string;
  notificationId: string;
  userId?: string;
  businessId?: string;
  status?: string;
  createdAt?: string;
  notification: {
    id?: string;
    type: string;
    title?: string;
    level?: string;
    payload?: unknown;
    createdAt?: string;
    [key: string]: unknown;
  };
};

export type LoginErrors = { email: string; password: string; generic: string };

export const noLoginErrors: LoginErrors = { email: '', password: '', generic: '' };

type AuthState = {
  user: User | null;
  loading: boolean;
  success: boolean;
  error: LoginErrors;
  socket: WebSocket | null;
  messages: NotificationMessage[];
  loginSuccess: (user: User) => void;
  setLoading: (loading: boolean) => void;
  setSocket: (socket: WebSocket | null) => void;
  setMessages: (messages: NotificationMessage[]) => void;
  addMessage: (message: NotificationMessage) => void;
};

export const useAuthStore = create<AuthState>()(
  persist(
    (set) => ({
      user: null,
      loading: false,
      success: false,
      error: noLoginErrors,
      socket: null,
      messages: [],
      loginSuccess: (user) => set({ user }),
      setLoading: (loading) => set({ loading }),
      setSocket: (socket) => set({ socket }),
      setMessages: (messages) => set({ messages }),
      addMessage: (message) =>
        set((state) =>
          state.messages.some((held) => held.notificationId === message.notificationId)
            ? state
            : { messages: [...state.messages, message] },
        ),
    }),
    {
      name: 'auth-storage',
      version: 0,
      storage: createJSONStorage(() => localStorage),
      partialize: (state) => ({ user: state.user }),
    },
  ),
);

export const useUser = () => useAuthStore((state) => state.user);
export const useBusinessId = () => useAuthStore((state) => state.user?.businessId);
