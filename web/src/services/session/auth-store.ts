// The signed-in state of the page. Only the user record is kept across
// reloads, in the browser storage under "auth-storage".

import { create } from 'zustand';
import { createJSONStorage, persist } from 'zustand/middleware';
import { setStoreOwner } from '@/lib/stores/owner-scoped-storage';
import { openSettingsStore } from '@/platform/settings-store';
import { loginErrorFields, noLoginErrors, type LoginErrors } from './login-errors';

export { noLoginErrors, type LoginErrors };

/** The settings keys of a signed-in session, in the order sign-out deletes them. */
export const sessionKeys = ['token', 'refreshToken', 'user', 'businessId'] as const;

// permissions holds the letters "r" (read), "w" (write) and "d" (delete).
export type UserPath = { path: string; permissions: string[] };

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
  /** The business's industries; the brand master data is offered by them. */
  industryIds?: string[];
  /** The business's connected integrations (provider, status, accounts, shops). */
  people_business_integrations?: { provider?: string; status?: string; accounts?: { mpUserId?: number | string; status?: string }[]; warehouses?: { warehouseId?: string }[] }[];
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


type AuthState = {
  user: User | null;
  loading: boolean;
  success: boolean;
  error: LoginErrors;
  socket: WebSocket | null;
  messages: NotificationMessage[];
  startLogin: () => void;
  finishLogin: () => void;
  loginSuccess: (user: User) => void;
  loginError: (error: unknown) => void;
  cleanErrors: () => void;
  /** Deletes the session keys from the settings store and writes it to disk; the caller navigates. */
  logout: () => Promise<void>;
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
      startLogin: () => set({ user: null, success: false, error: noLoginErrors, loading: true }),
      finishLogin: () => set({ success: true, error: noLoginErrors, loading: false }),
      loginSuccess: (user) => set({ user }),
      loginError: (error) =>
        set({ success: false, user: null, loading: false, socket: null, error: loginErrorFields(error) }),
      cleanErrors: () => set({ loading: false, success: false, error: noLoginErrors }),
      logout: async () => {
        const store = await openSettingsStore();
        // Sent together (still in this order) and awaited together: one
        // round trip to the native side instead of one per key.
        await Promise.all(sessionKeys.map((key) => store.delete(key)));
        // Saved at once: the tokens must not wait on disk for the program to exit.
        await store.save();
        set({ user: null, loading: false, success: false, error: noLoginErrors, socket: null });
      },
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

// What this machine keeps per user (the drafts) follows the signed-in user and business.
const ownerOf = (user: User | null) => (user?.id && user.businessId ? { userId: String(user.id), businessId: String(user.businessId) } : null);
setStoreOwner(ownerOf(useAuthStore.getState().user));
useAuthStore.subscribe((state) => setStoreOwner(ownerOf(state.user)));
