import { LoadingButton } from '@/ui/button';
import { Input } from '@/ui/input';
import { useAuthStore } from '@/services/session/auth-store';
import type { SignInValues } from '../logic/sign-in-checks';
import { useSignInFields } from '../hooks/use-sign-in-fields';
import { signInActionClass } from './sign-in-action';

const shown = (...texts: (string | undefined)[]) => [...new Set(texts.filter((text): text is string => Boolean(text)))];

/** E-mail and password; a field's own check shows once it was touched, then the back office's answer. */
export function SignInForm({ onSubmit }: { onSubmit: (values: SignInValues) => void }) {
  const loading = useAuthStore((state) => state.loading);
  const error = useAuthStore((state) => state.error);
  const { field, submit, errors } = useSignInFields(onSubmit);

  return (
    <form noValidate onSubmit={submit} className="grid gap-4">
      <Input
        id="email"
        label="Email"
        type="email"
        autoComplete="username"
        placeholder="Introduzca su email..."
        squared
        errors={shown(errors.email, error.email)}
        {...field('email')}
      />
      <Input
        id="password"
        label="Contraseña"
        type="password"
        autoComplete="current-password"
        placeholder="Introduzca su contraseña..."
        squared
        errors={shown(errors.password, error.password, error.generic)}
        {...field('password')}
      />
      <LoadingButton
        type="submit"
        loading={loading}
        className={`mt-2 ${signInActionClass}`}
      >
        {loading ? 'Iniciando sesión...' : 'Iniciar sesión'}
      </LoadingButton>
    </form>
  );
}
