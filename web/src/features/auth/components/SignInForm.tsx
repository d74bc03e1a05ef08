import { zodResolver } from '@hookform/resolvers/zod';
import { useForm } from 'react-hook-form';
import { LoadingButton } from '@/ui/button';
import { Input } from '@/ui/input';
import { useAuthStore } from '@/services/session/auth-store';
import { signInSchema, type SignInValues } from '../logic/sign-in-schema';
import { signInActionClass } from './sign-in-action';

const shown = (...texts: (string | undefined)[]) => [...new Set(texts.filter((text): text is string => Boolean(text)))];

/** E-mail and password; a field's own check shows once it was touched, then the back office's answer. */
export function SignInForm({ onSubmit }: { onSubmit: (values: SignInValues) => void }) {
  const loading = useAuthStore((state) => state.loading);
  const error = useAuthStore((state) => state.error);
  const {
    register,
    handleSubmit,
    formState: { errors },
  } = useForm<SignInValues>({ resolver: zodResolver(signInSchema), mode: 'onTouched', defaultValues: { email: '', password: '' } });

  return (
    <form noValidate onSubmit={handleSubmit(onSubmit)} className="grid gap-4">
      <Input
        id="email"
        label="Email"
        type="email"
        autoComplete="username"
        placeholder="Introduzca su email..."
        squared
        errors={shown(errors.email?.message, error.email)}
        {...register('email')}
      />
      <Input
        id="password"
        label="Contraseña"
        type="password"
        autoComplete="current-password"
        placeholder="Introduzca su contraseña..."
        squared
        errors={shown(errors.password?.message, error.password, error.generic)}
        {...register('password')}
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
