import { useRef, useState, type FormEvent } from 'react';
import { signInErrors, signInFields, type SignInErrors, type SignInField, type SignInValues } from '../logic/sign-in-checks';

/**
 * The sign-in form's fields, left to the browser as they are typed: a field's
 * check shows once the field was left (or the form sent) and follows its
 * changes from then on; sending with a fault shows every field's and focuses
 * the first one at fault, and `onValid` gets the values only when none is.
 */
export function useSignInFields(onValid: (values: SignInValues) => void) {
  const inputs = useRef<Partial<Record<SignInField, HTMLInputElement | null>>>({});
  const checked = useRef(new Set<SignInField>());
  const [shown, setShown] = useState<SignInErrors>({});

  const values = (): SignInValues => ({ email: inputs.current.email?.value ?? '', password: inputs.current.password?.value ?? '' });
  const check = () => {
    const errors = signInErrors(values());
    setShown(Object.fromEntries(signInFields.filter((name) => checked.current.has(name)).map((name) => [name, errors[name]])));
    return errors;
  };

  const field = (name: SignInField) => ({
    name,
    ref: (input: HTMLInputElement | null) => {
      inputs.current[name] = input;
    },
    onBlur: () => {
      checked.current.add(name);
      check();
    },
    onChange: () => {
      if (checked.current.has(name)) check();
    },
  });

  const submit = (event: FormEvent) => {
    event.preventDefault();
    for (const name of signInFields) checked.current.add(name);
    const errors = check();
    const firstFault = signInFields.find((name) => errors[name]);
    if (firstFault) inputs.current[firstFault]?.focus();
    else onValid(values());
  };

  return { field, submit, errors: shown };
}
